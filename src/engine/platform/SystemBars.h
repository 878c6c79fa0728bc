#pragma once
// The phone's status and navigation bars, which the entrance makes visible. A desktop
// window has none, so there this does nothing.

namespace hd {

class SystemBars {
public:
    virtual ~SystemBars() = default;
    virtual void Show() = 0;
};

class DesktopSystemBars : public SystemBars {
public:
    void Show() override {}
};

}  // namespace hd
