// What a seed stands for. A script depends on the seed alone; only the timing differs between two runs of it.
#pragma once

#include <string>
#include <vector>

enum class Move {
    // The trader's.
    Order,
    PopupOrder,
    Cancel,
    ChangePrice,
    QuickClose,
    Reverse,
    // The exchange's.
    Fill,
    // The network's, and the computer's.
    Release,
    Cut,
    Kill,
};

// Damaged: one field rewritten, or the message cut short, so that it cannot be read.
enum class Mishap { None, Late, Held, Doubled, Dropped, Garbled, Cut, Damaged };

struct Step {
    Move move;
    Mishap mishap;  // prepared before the move
    // Each is taken modulo the number of choices that there are by then.
    unsigned victim;  // which message the mishap meets
    unsigned pick;    // which contract, order or position
    unsigned lots;
    bool sells;
    bool crosses;  // priced to trade at once

    std::string Describe() const;
};

struct Script {
    explicit Script(unsigned seed);

    bool showsResultBoxes;
    bool hasQuotations;
    std::vector<Step> storm;
    // After the last cut and without mishaps: trading while the lists are queried again.
    std::vector<Step> calm;
};
