/*
 * Gathers incidents from two sources, the engine's log and error reports handed in as JSON, and
 * compares them with the declared expectations. Both kinds of incident are plain strings that
 * begin with their kind, so one prefix test tells them apart. Judging reports the mismatches and
 * empties both sets. One mutex guards the containers, as log lines may come from other threads.
 */
#include "tests/support/Incidents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

using server::Json;

namespace support {
namespace {

constexpr char kErrorReport[] = "error report: ";

// The sink captures nothing, so it reaches the object through this pointer; the instance made last
// gets the log.
Incidents* current = nullptr;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

Incidents::Incidents() {
    current = this;
    engine::setLogSink([](engine::LogLevel level, const char*, const char* line) {
        current->receive(line, level >= engine::LogLevel::Warning);
    });
}

Incidents::~Incidents() {
    engine::setLogSink(nullptr);
}

void Incidents::receive(const std::string& line, bool noteworthy) {
    const std::lock_guard lock(mutex_);
    log_.push_back(line);
    // Missing content counts at whatever level it is logged and is not echoed to stderr. The set
    // keeps a repeated line once.
    if (line.starts_with(engine::kMissingContent)) {
        seen_.insert(line);
    } else if (noteworthy) {
        std::fprintf(stderr, "log: %s\n", line.c_str());
    }
}

void Incidents::expectMissing(const std::string& part) {
    const std::lock_guard lock(mutex_);
    expected_.insert({std::string(engine::kMissingContent), part});
}

void Incidents::expectErrorReport(const std::string& part) {
    const std::lock_guard lock(mutex_);
    expected_.insert({kErrorReport, part});
}

void Incidents::addErrorReport(const Json& record) {
    const std::lock_guard lock(mutex_);
    seen_.insert(kErrorReport + record["path"].text() + " | " + record["message"].text() + " | " +
                 record["json"].text());
}

void Incidents::judge() {
    const std::lock_guard lock(mutex_);
    // The kind must match too: {"error report: ", "shop"} excuses "error report: ui/shop | ..."
    // but no missing-content line that names shop.
    const auto excuses = [](const Expectation& expectation, const std::string& incident) {
        return incident.starts_with(expectation.kind) && contains(incident, expectation.part);
    };
    std::string problems;
    for (const std::string& incident : seen_) {
        if (std::ranges::none_of(expected_, [&](const Expectation& one) { return excuses(one, incident); })) {
            problems += "\nUnexpected " + incident;
        }
    }
    for (const Expectation& expectation : expected_) {
        if (std::ranges::none_of(seen_, [&](const std::string& one) { return excuses(expectation, one); })) {
            problems += "\nExpected in vain: " + expectation.kind + expectation.part;
        }
    }
    // Every problem starts with a line break, so the first one is dropped. The failure is not
    // fatal, so the sets are still cleared for the next judgement.
    if (!problems.empty()) ADD_FAILURE() << problems.substr(1);
    seen_.clear();
    expected_.clear();
}

// Searches lines of every level since construction, as judge() leaves log_ alone.
bool Incidents::logged(const std::string& part) {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(log_, [&](const std::string& line) { return contains(line, part); });
}

Json Incidents::save() {
    const std::lock_guard lock(mutex_);
    const auto asPair = [](const Expectation& one) { return Json::object({{"kind", one.kind}, {"part", one.part}}); };
    return Json::object({{"seen", Json::arrayOf(seen_)}, {"expected", Json::arrayOf(expected_, asPair)}});
}

void Incidents::add(const Json& saved) {
    const std::lock_guard lock(mutex_);
    for (const Json& incident : saved["seen"].items()) seen_.insert(incident.text());
    for (const Json& one : saved["expected"].items()) expected_.insert({one["kind"].text(), one["part"].text()});
}

}  // namespace support
