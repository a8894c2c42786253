#pragma once
// Plays the game in a window: taps from mouse and touch, frames at the measured frame time. A recorded
// play runs fixed frames of 1/60 s on a wall clock that moves only by recorded lines, and feeds every
// input through the headless driver's commands, so that the driver replays it exactly.
#include "app/GameApp.h"
#include "platform/InputEvent.h"
#include "platform/Math.h"

#include <memory>
#include <vector>

class RecordingWriter;

/// Window points: where a pixel of the output lies in a 1280x720 window showing the same picture.
/// Recordings and the driver's press, move and release speak in them.
engine::Vec2 windowPointOf(const engine::World& w, engine::Vec2 pixel);
engine::Vec2 outputPixelOf(const engine::World& w, engine::Vec2 point);

/// A press, move or release at window points, as the window's mouse and touch give them. A press is a
/// tap, delivered in the next frame; a move or release reaches nothing, since nothing in the game is dragged.
void pointerInput(engine::World& w, engine::InputEvent::Kind kind, engine::Vec2 point);

/// What the loop needs of a window; the real ones are SDL's and the browser's, a test scripts one.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    /// Appends the events since the last call; false once the window is closed.
    virtual bool pollEvents(std::vector<engine::InputEvent>& events) = 0;
    /// A steady counter in seconds; only differences mean anything.
    virtual double seconds() = 0;
    /// The computer's clock in seconds since the Unix epoch.
    virtual double wallClock() = 0;
    virtual void sleep(double seconds) = 0;
    /// Draws the frame, which also gives the world the output's size in pixels.
    virtual void present(engine::World& w) = 0;
    /// Makes the pictures of the coming frame while a slow first update runs.
    virtual void prepare(engine::World&) {}
    virtual void toggleFullscreen() {}
};

class HeadlessDriver;

/// The loop of runFrames a frame at a time, for a host that owns the loop itself (a browser's animation
/// frames): made, then step() once per frame while it returns true, then finish(). cl, host and record
/// must outlive it.
class FrameLoop {
public:
    /// Loads the first scene (or starts the demo or the recording) and lets host prepare its pictures.
    FrameLoop(GameApp& app, FrameHost& host, const CommandLine& cl, RecordingWriter* record);
    ~FrameLoop();
    /// One frame: the host's events, the update by the time since the last step, the drawing. False
    /// once the game is to end (the window closed, a quit, cl.frames reached).
    bool step();
    /// Sleeps what is left of the frame's time at the world's target rate.
    void pace();
    /// Ends the recording and the world; returns the exit status.
    int finish();
    /// The driver the window's input goes through; further commands may go through it too.
    HeadlessDriver& driver() { return *driver_; }

private:
    struct State;
    GameApp& app_;
    FrameHost& host_;
    const CommandLine& cl_;
    RecordingWriter* record_;
    std::unique_ptr<State> state_;
    std::unique_ptr<HeadlessDriver> driver_;
};

/// Runs the game in host until it closes (or cl.frames frames ran); with record, the play goes into it
/// and ends with its state digest. Returns the exit status.
int runFrames(GameApp& app, FrameHost& host, const CommandLine& cl, RecordingWriter* record);

/// Whether a window can be shown; if not, says so in one line pointing to the headless mode.
bool windowPossible();
/// Returns the exit status; a missing display is said in one line pointing to the headless mode.
int runWindow(GameApp& app, const CommandLine& cl, RecordingWriter* record);
