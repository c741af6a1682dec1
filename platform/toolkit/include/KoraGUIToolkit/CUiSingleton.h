#pragma once

namespace KoraGUIToolkit {

// Common base of the program's process-wide singletons; the derived class owns its creation.
template <typename T>
class CUiSingleton
{
public:
    virtual ~CUiSingleton() = default;

protected:
    CUiSingleton() = default;
    CUiSingleton(const CUiSingleton &) = delete;
    CUiSingleton &operator=(const CUiSingleton &) = delete;
};

} // namespace KoraGUIToolkit
