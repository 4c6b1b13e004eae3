#pragma once

namespace vantrel {

// The number of successful reads and writes since a read or write dialog was last
// closed. The program keeps one and hands it to both dialogs, which share it.
class SuccessCount {
public:
    // Counts one more success and gives the new number.
    int add() { return ++value_; }
    void reset() { value_ = 0; }

private:
    int value_ = 0;
};

} // namespace vantrel
