#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/rules/Translate.h"

namespace veltrane {

// A translator for tests, installed for the life of the object and removed after it, so that
// the tests after it see English again. `lookUp` answers for each text asked, or nullopt
// where the "language" lacks it; the plural count of the last question is kept.
class FakeTranslator {
public:
    using LookUp = std::function<std::optional<std::string>(const std::string& context,
                                                            const std::string& source, int n)>;

    explicit FakeTranslator(LookUp lookUp) {
        state().lookUp = std::move(lookUp);
        state().lastCount = -1;
        setTranslator(&answer);
    }
    ~FakeTranslator() {
        setTranslator(nullptr);
        state() = {};
    }
    FakeTranslator(const FakeTranslator&) = delete;
    FakeTranslator& operator=(const FakeTranslator&) = delete;

    [[nodiscard]] static int lastCount() { return state().lastCount; }

private:
    struct State {
        LookUp lookUp;
        std::string answer;
        int lastCount = -1;
    };
    static State& state() {
        static State s;
        return s;
    }
    static const char* answer(const char* context, const char* source, const char*, int n) {
        state().lastCount = n;
        const std::optional<std::string> found = state().lookUp(context, source, n);
        if (!found) {
            return nullptr;
        }
        state().answer = *found;
        return state().answer.c_str();
    }
};

}  // namespace veltrane
