#pragma once

#include <string>

namespace jorvel {

// One binding of an action. A composite ("2DVector", "1DAxis", "OneModifier") is a binding whose
// path names the composite type; its parts follow it in the action's list, each with the part's
// name ("up", "negative", "modifier") and a control path.
struct InputBinding {
    std::string id;
    std::string name;
    std::string path;
    // The player's replacement of `path`; empty when the default holds.
    std::string overridePath;
    // Control schemes the binding belongs to, separated by ';' ("Keyboard&Mouse").
    std::string groups;
    std::string processors;
    bool isComposite = false;
    bool isPartOfComposite = false;

    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
    bool InGroup(const std::string& group) const;
};

}  // namespace jorvel
