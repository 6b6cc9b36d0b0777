/*
 * Turns a seed into a storm of moves with mishaps and a short calm without them. The constructor
 * draws everything from one Dice in a fixed order, so a draw added, removed or moved changes all
 * that follows for the same seed. Describe puts a step into words.
 */
#include "tests/terminal/faults/script.h"

#include <random>

#include "bus/text.h"

namespace {

constexpr int kStormSteps = 12;
constexpr int kCalmSteps = 2;

// An entry that stands twice is twice as likely.
constexpr Move kStormMoves[] = {Move::Order,   Move::Order,  Move::Order,       Move::PopupOrder,
                                Move::Cancel,  Move::Cancel, Move::ChangePrice, Move::QuickClose,
                                Move::Reverse, Move::Fill,   Move::ChangePrice, Move::Reverse,
                                Move::Fill,    Move::Fill,   Move::Release,     Move::Cut};
constexpr Move kCalmMoves[] = {Move::Order, Move::Fill, Move::Fill, Move::QuickClose, Move::Cancel};
constexpr Mishap kMishaps[] = {Mishap::None, Mishap::None,    Mishap::Late,    Mishap::Late,
                               Mishap::Held, Mishap::Doubled, Mishap::Dropped, Mishap::Garbled,
                               Mishap::Cut,  Mishap::Damaged, Mishap::Damaged};

// No distribution of the standard library: their results differ between implementations.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    unsigned Below(std::size_t count) { return m_engine() % count; }
    bool OneIn(unsigned count) { return Below(count) == 0; }
    auto OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

    Step StepOf(Move move, Mishap mishap) {
        // 5040 divides evenly by each number from 1 to 10, so a later modulo by such a count
        // favours no choice.
        constexpr unsigned kMany = 5040;
        // Inside braces the draws are made from left to right; as arguments in parentheses their
        // order would be left to the compiler.
        return {move, mishap, Below(kMany), Below(kMany), Below(kMany), OneIn(2), OneIn(2)};
    }

private:
    std::mt19937 m_engine;
};

}  // namespace

std::string Step::Describe() const {
    // Both lists follow the order of the enumerators, which index them.
    constexpr const char* kMoveNames[] = {"order",       "pop-up order", "cancel", "change of price",
                                          "quick close", "reverse",      "fill",   "release",
                                          "cut",         "kill"};
    constexpr const char* kMishapNames[] = {"no mishap", "late",    "held", "doubled",
                                            "dropped",   "garbled", "cut",  "damaged"};
    return Format("%s, %s", kMoveNames[static_cast<int>(move)], kMishapNames[static_cast<int>(mishap)]);
}

Script::Script(unsigned seed) {
    Dice dice(seed);
    showsResultBoxes = dice.OneIn(4);
    hasQuotations = !dice.OneIn(4);
    for (int step = 0; step < kStormSteps; ++step) {
        // Drawn in a statement of its own, because two draws among the arguments of one call could
        // come in either order.
        const Move move = dice.OneOf(kStormMoves);
        storm.push_back(dice.StepOf(move, dice.OneOf(kMishaps)));
    }
    // One script in three has a kill. It replaces one of the steps 1 to 11, never step 0.
    if (dice.OneIn(3)) storm[1 + dice.Below(kStormSteps - 1)] = dice.StepOf(Move::Kill, Mishap::None);
    for (int step = 0; step < kCalmSteps; ++step) calm.push_back(dice.StepOf(dice.OneOf(kCalmMoves), Mishap::None));
}
