#pragma once
// Facts about the device the game asks once in a while: the system language (it picks
// links and decorations, never the text language) and the application's identifier (the
// store page asks for it).
#include <functional>
#include <string>

namespace hd {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // A language tag such as "ja", "zh-CN" or "en-GB"; "en" when the system names none.
    virtual std::string Language() const = 0;
    virtual std::string ApplicationId() const = 0;
};

// The desktop reads the locale environment as message catalogues do: the first entry of
// LANGUAGE, else LC_ALL, LC_MESSAGES, LANG ("C" and "POSIX" name no language).
class DesktopSystemInfo : public SystemInfo {
public:
    static constexpr const char* kApplicationId = "jp.hyakunichi.dice";
    using Environment = std::function<const char*(const char* name)>;

    explicit DesktopSystemInfo(std::string applicationId = kApplicationId,
                               Environment environment = {});
    std::string Language() const override;
    std::string ApplicationId() const override { return applicationId; }

    // "zh_TW.UTF-8" → "zh-TW", "ja_JP@euro" → "ja-JP", "C" → "".
    static std::string LocaleToTag(const std::string& locale);

private:
    std::string applicationId;
    Environment environment;
};

}  // namespace hd
