#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quillmar::shell {

// Something the host keeps for the page between calls, named by a number.
class Resource {
public:
    virtual ~Resource() = default;
};

// The page's resources; any thread.
class ResourceTable {
public:
    std::uint32_t add(std::shared_ptr<Resource> resource) {
        std::lock_guard lock(mutex_);
        const std::uint32_t id = next_id_++;
        resources_.emplace(id, std::move(resource));
        return id;
    }

    // Null for an unknown id or one of another type.
    template <typename T>
    std::shared_ptr<T> get(std::uint32_t id) const {
        std::lock_guard lock(mutex_);
        auto found = resources_.find(id);
        return found == resources_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    // False for an unknown id.
    bool close(std::uint32_t id) {
        std::lock_guard lock(mutex_);
        return resources_.erase(id) > 0;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::uint32_t, std::shared_ptr<Resource>> resources_;
    std::uint32_t next_id_ = 1;
};

inline std::string unknown_resource(std::uint32_t id) {
    return "resource id " + std::to_string(id) + " is invalid";
}

} // namespace quillmar::shell
