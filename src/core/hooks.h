#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quorble {

namespace detail {
struct HookList {
    std::map<std::uint64_t, std::function<void()>> calls; // in the order they were added
    std::uint64_t next = 0;
};
} // namespace detail

// A listener's hold on a Listeners list: while it lives its function is called, once it
// goes (with the listener that keeps it) the function is gone too. Either may go first.
class Hook {
public:
    Hook() = default;
    Hook(std::weak_ptr<detail::HookList> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}
    Hook(Hook&& other) noexcept : list_(std::move(other.list_)), id_(other.id_) {}
    Hook& operator=(Hook&& other) noexcept {
        if (this != &other) {
            reset();
            list_ = std::move(other.list_);
            id_ = other.id_;
        }
        return *this;
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() { reset(); }

    void reset() {
        if (auto list = list_.lock())
            list->calls.erase(id_);
        list_.reset();
    }

private:
    std::weak_ptr<detail::HookList> list_;
    std::uint64_t id_ = 0;
};

// The functions to call when something happens, any number of them, each held by a Hook.
class Listeners {
public:
    Listeners() : list_(std::make_shared<detail::HookList>()) {}
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    [[nodiscard]] Hook add(std::function<void()> call) {
        const std::uint64_t id = list_->next++;
        list_->calls.emplace(id, std::move(call));
        return Hook(list_, id);
    }

    // Calls each in turn. A listener may unhook itself or another on the way.
    void operator()() const {
        if (list_->calls.empty())
            return;
        if (list_->calls.size() == 1) {
            const std::function<void()> only = list_->calls.begin()->second;
            only();
            return;
        }
        std::vector<std::uint64_t> ids;
        for (const auto& entry : list_->calls)
            ids.push_back(entry.first);
        for (std::uint64_t id : ids) {
            auto it = list_->calls.find(id);
            if (it == list_->calls.end())
                continue;
            const std::function<void()> call = it->second;
            call();
        }
    }

private:
    std::shared_ptr<detail::HookList> list_;
};

// Hooks a listener keeps for as long as it lives.
using Hooks = std::vector<Hook>;

} // namespace quorble
