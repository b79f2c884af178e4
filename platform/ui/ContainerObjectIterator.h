#pragma once
// The per-object step of a walk over a container (ICnrCtl::allObjectsDo):
// applyTo is called for each object in container order; answering false
// stops the walk there.

class ICnrObj;

class ContainerObjectIterator {
public:
  virtual ~ContainerObjectIterator() = default;
  virtual bool applyTo(ICnrObj* object) = 0;
};
