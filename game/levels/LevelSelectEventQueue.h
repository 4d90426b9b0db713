#pragma once

#include <memory>
#include <vector>

namespace jorvel {

// Events a hub plays when the player comes back to it, in arrival order. Consumers remove what they
// played themselves.
class LevelSelectEventQueue {
public:
    // Anything the queue can hold.
    struct Item {
        virtual ~Item() = default;
    };

    static inline std::vector<std::shared_ptr<Item>> Queue;

    // The head of the queue when it is a T; never looks past a head of another kind.
    template <class T>
    static std::shared_ptr<T> FirstItemOfType() {
        if (Queue.empty()) return nullptr;
        return std::dynamic_pointer_cast<T>(Queue.front());
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> AllItemsOfType() {
        std::vector<std::shared_ptr<T>> items;
        for (const auto& item : Queue)
            if (auto typed = std::dynamic_pointer_cast<T>(item)) items.push_back(std::move(typed));
        return items;
    }

    static void ClearQueue() { Queue.clear(); }
};

}  // namespace jorvel
