/*
 * A bounded queue: keys leave in the order they came.
 */
#include "console/keys.h"

namespace console {

bool KeyBuffer::push(std::string key) {
    // An empty key would look like pop's answer for none.
    if (keys_.size() >= capacity || key.empty()) return false;
    keys_.push_back(std::move(key));
    return true;
}

std::string KeyBuffer::pop() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace console
