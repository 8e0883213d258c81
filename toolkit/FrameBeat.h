#pragma once
// When the views repaint: frames keep a steady beat of kFrameMs. A change
// soon after a frame waits for the next beat, with every other change until
// then; a change after a quiet spell shows at once, so a slow animation has a
// frame a tick. A frame that comes late (the event loop was busy) still
// takes the beat it was due on, so the delay does not push every later frame
// back: the beat keeps 1000 / kFrameMs frames a second however late each
// timer fires, and only a frame later than a whole beat loses one.
#include <cstdint>

namespace tk {

class FrameBeat {
  public:
    static constexpr int64_t kFrameMs = 16;

    // How long a change at nowMs waits for its frame.
    int64_t wait(int64_t nowMs) const { return started_ && nextMs_ > nowMs ? nextMs_ - nowMs : 0; }
    // A frame begins at nowMs.
    void frame(int64_t nowMs) {
        // On its beat, or late by less than one: the beat holds. After a quiet
        // spell, or later than a beat, the beat starts again from this frame.
        const bool onBeat = started_ && nowMs - nextMs_ < kFrameMs;
        nextMs_ = (onBeat ? nextMs_ : nowMs) + kFrameMs;
        started_ = true;
    }

  private:
    bool started_ = false;
    int64_t nextMs_ = 0;  // the beat the next frame is due on
};

}  // namespace tk
