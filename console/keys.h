#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace console {

// Keys as a key poll gives them: one character for an ordinary key, two (a
// zero character and the scan code) for an extended key.
namespace key {
inline const std::string enter = "\r";
inline const std::string backspace = "\b";
inline const std::string tab = "\t";
inline const std::string esc = "\x1b";

enum Scan : int {
    f1 = 59, f2, f3, f4, f5, f6, f7, f8, f9, f10,  // 59 to 68
    home = 71, up = 72, page_up = 73, left = 75, right = 77,
    end = 79, down = 80, page_down = 81, insert = 82, del = 83,
    f11 = 133, f12 = 134,
};

inline std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }
}  // namespace key

// The keys typed ahead, in the order typed; a key typed while 15 wait is lost.
class KeyBuffer {
public:
    static constexpr std::size_t capacity = 15;

    // False when the buffer was full and the key is lost.
    bool push(std::string key);
    // The next key, or the empty text when none waits.
    std::string pop();
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    void clear() { keys_.clear(); }

private:
    std::deque<std::string> keys_;
};

}  // namespace console
