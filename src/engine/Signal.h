#pragma once
// An event a widget raises (a click, a value change) and any number of listeners hear.
// Listeners may be added or the signal cleared while it is being raised: the raise works
// on a copy, so a click handler can safely rebind its own button. A listener that must go
// before the signal does (a routine waiting on a click) keeps the Connection that Connect
// returns; disconnecting through it is safe even after the signal itself is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hd {

template <class... Args>
class Signal {
    struct Slot {
        std::uint64_t Id;
        std::function<void(Args...)> Run;
    };
    struct Slots {
        std::vector<Slot> List;
        std::uint64_t NextId = 1;
    };

public:
    using Listener = std::function<void(Args...)>;

    // Names one listener of one signal; empty when default-made.
    class Connection {
    public:
        Connection() = default;
        // Removes the listener; nothing when it, or the signal, is gone already.
        void Disconnect() {
            if (auto slots = owner.lock())
                std::erase_if(slots->List, [this](const Slot& s) { return s.Id == id; });
            owner.reset();
        }
        bool Connected() const {
            auto slots = owner.lock();
            if (!slots)
                return false;
            for (const Slot& s : slots->List) {
                if (s.Id == id)
                    return true;
            }
            return false;
        }

    private:
        friend class Signal;
        Connection(std::weak_ptr<Slots> owner, std::uint64_t id)
            : owner(std::move(owner)), id(id) {}
        std::weak_ptr<Slots> owner;
        std::uint64_t id = 0;
    };

    Signal() = default;
    // A copy has the same listeners but is a signal of its own.
    Signal(const Signal& other) : slots(std::make_shared<Slots>(*other.slots)) {}
    Signal& operator=(const Signal& other) {
        if (this != &other)
            slots = std::make_shared<Slots>(*other.slots);
        return *this;
    }

    void Add(Listener listener) { Connect(std::move(listener)); }
    Connection Connect(Listener listener) {
        std::uint64_t id = slots->NextId++;
        slots->List.push_back({id, std::move(listener)});
        return Connection(slots, id);
    }
    void Clear() { slots->List.clear(); }
    bool Empty() const { return slots->List.empty(); }
    void Invoke(Args... args) const {
        auto copy = slots->List;
        for (auto& slot : copy) {
            slot.Run(args...);
        }
    }

private:
    std::shared_ptr<Slots> slots = std::make_shared<Slots>();
};

}  // namespace hd
