// The windows run each step of their work on its own: a step that fails is skipped and the
// next step runs. A step fails here when memory runs out (a language file too large, a text
// too long); nothing of the kind may end the program.
#pragma once

#include <new>
#include <stdexcept>

template <typename Step>
void RunStep(Step&& step) noexcept {
    try {
        step();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}
