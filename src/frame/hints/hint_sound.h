/*
 * Declares the call that gives a hint its sound.
 */
#pragma once

#include "bus/records/messages.h"
#include "frame/config/frame_settings.h"

void PlayHintSound(HintType type, const FrameSettings& settings);
