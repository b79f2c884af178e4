#pragma once
// Small common definitions of the window layer.

class IBase {
public:
  using Boolean = bool;
};
