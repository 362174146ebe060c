#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace evidor::test {

/// Sets or (nothing) removes an environment variable of this process.
inline void setEnv(const std::string& name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    ::_putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}

/// Sets environment variables for the life of the object and restores them after.
class ScopedEnv
{
public:
    ScopedEnv& set(const std::string& name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name.c_str());
        m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setEnv(name, value);
        return *this;
    }
    ~ScopedEnv()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            setEnv(it->first, it->second);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace evidor::test
