#pragma once

#include <string>

// One data file loaded into memory and shared through the resource pool. The pool loads it on
// first request and asks it to save itself once, at exit, before destroying it.
class BaseResource {
public:
    // Reads the resource's file; the name selects the file.
    virtual void load(const std::string& name) = 0;
    // Writes the resource back; most resources are never written.
    virtual void save() {}
    virtual ~BaseResource() = default;
};
