#pragma once
// Runs one load of the content check and turns whatever it throws into a problem of the
// report, named by the file the loader blames (or the file being loaded), so that one
// bad record does not hide the next.
#include <exception>
#include <string>

#include "content/ContentReport.h"
#include "model/DataError.h"
#include "resource/ResourceReader.h"
#include "story/StoryError.h"
#include "story/TextFields.h"

namespace hd {

// The message without a leading "file: " when the loader put one there.
inline std::string WithoutFile(const std::string& what, const std::string& file) {
    const std::string prefix = file + ": ";
    return what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
}

// Calls load(); returns false when it threw, after reporting it against file.
template <typename F>
bool LoadAttempt(ContentReport& report, const std::string& file, F load) {
    try {
        load();
        return true;
    } catch (const ResourceMissing&) {
        report.Add(file, "missing");
    } catch (const TextRecordError& e) {
        report.Add(e.File.empty() ? file : e.File, WithoutFile(e.what(), e.File));
    } catch (const StoryError& e) {
        report.Add(file, (e.Line > 0 ? "line " + std::to_string(e.Line) + ": " : "") + e.Reason);
    } catch (const DataError& e) {
        report.Add(file, WithoutFile(e.what(), e.File));
    } catch (const std::exception& e) {
        report.Add(file, e.what());
    }
    return false;
}

}  // namespace hd
