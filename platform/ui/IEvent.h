#pragma once
// An event dispatched to the handlers of a window. The parameters carry
// the event's data as two unsigned numbers; the result goes back to the
// sender where one is expected.

class IWindow;

class IEvent {
public:
  IEvent(IWindow* window, unsigned long parameter1 = 0, unsigned long parameter2 = 0)
      : window_(window), parameter1_(parameter1), parameter2_(parameter2) {}
  virtual ~IEvent() = default;

  // The window the event is dispatched to.
  IWindow* window() const { return window_; }
  IWindow* dispatchingWindow() const { return window_; }
  void setWindow(IWindow* window) { window_ = window; }
  unsigned long parameter1() const { return parameter1_; }
  unsigned long parameter2() const { return parameter2_; }
  IEvent& setResult(unsigned long result) { result_ = result; return *this; }
  unsigned long result() const { return result_; }

private:
  IWindow* window_;
  unsigned long parameter1_;
  unsigned long parameter2_;
  unsigned long result_ = 0;
};
