/*
 * Sounds a hint as the settings say, with a beep or with the wave file of its type; progress hints
 * stay silent.
 */
#include "frame/hints/hint_sound.h"

#include <mmsystem.h>

void PlayHintSound(HintType type, const FrameSettings& settings) {
    constexpr DWORD kBeepHertz = 1000;
    constexpr DWORD kBeepMs = 200;
    const HintSound sound = settings.system.hintSoundType;
    const int number = static_cast<int>(type);
    if (sound == HintSound::Silent || type == HintType::Progress) return;

    if (sound == HintSound::Beep) {
        Beep(kBeepHertz, kBeepMs);
    } else if (number > 0) {
        // Types count from 1 and the paths from 0, so type 3 plays wavePaths[2].
        const char* const path = number <= std::ssize(settings.wavePaths) ? settings.wavePaths[number - 1].c_str() : "";
        PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC);
    }
}
