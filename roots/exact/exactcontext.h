#pragma once

#include "roots/exact/calciumbridge.h"

// The context that Calcium keeps its exact numbers and the fields they live
// in for: one per piece of work, on the thread that does it.
class ExactContext {
public:
    ExactContext() : context_(kv_exact_context_new()) {}
    ~ExactContext() { kv_exact_context_free(context_); }
    ExactContext(const ExactContext&) = delete;
    ExactContext& operator=(const ExactContext&) = delete;

    kv_exact_context* get() const { return context_; }

private:
    kv_exact_context* context_;
};
