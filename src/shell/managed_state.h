#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "common/panic.h"

namespace quillmar::shell {

// Values the application keeps for its whole life, one per type, handed to
// any command that asks by type.
class ManagedState {
public:
    // Registering a type twice is a programming error.
    template <typename T>
    void manage(std::shared_ptr<T> value) {
        if (!values_.emplace(std::type_index(typeid(T)), std::move(value)).second) {
            panic(std::string("state is already managed for type ") + typeid(T).name());
        }
    }

    template <typename T>
    T& get() const {
        return *share<T>();
    }

    // For work that may outlive the call that started it (a runtime task).
    template <typename T>
    std::shared_ptr<T> share() const {
        auto found = values_.find(std::type_index(typeid(T)));
        if (found == values_.end()) panic(std::string("state is not managed for type ") + typeid(T).name());
        return std::static_pointer_cast<T>(found->second);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> values_;
};

} // namespace quillmar::shell
