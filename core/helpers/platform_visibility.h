#pragma once

#include "engine/scene/component.h"

namespace Brackenloft::Core {

/// Keeps its object only on the platforms that are ticked.
class PlatformDependantVisibility : public engine::Component {
public:
    static void Describe(engine::Type<PlatformDependantVisibility>& type);

protected:
    void OnCreated() override;

private:
    bool IsPlatformTicked() const;

    bool iOS = false;
    bool Android = false;
    bool Mac = false;
    bool PC = false;
    bool Linux = false;
    bool Switch = false;
    bool WebGL = false;
    bool DevelopmentBuildOnly = false;
};

/// The base of components that hide their object, in its first frame, on all but some platforms.
class VisibleOnSomePlatforms : public engine::Component {
public:
    static void Describe(engine::Type<VisibleOnSomePlatforms>& type);

protected:
    void OnStarted() override;

    virtual bool BelongsHere() const = 0;

private:
    bool _showOnStart = true;
};

class VisibleOnIOSAndroidOnly : public VisibleOnSomePlatforms {
private:
    bool BelongsHere() const override;
};

class VisibleOnTouchPlatformsOnly : public VisibleOnSomePlatforms {
private:
    bool BelongsHere() const override;
};

/// Any desktop counts.
class VisibleOnPCOnly : public VisibleOnSomePlatforms {
private:
    bool BelongsHere() const override;
};

class VisibleOnSwitchOnly : public VisibleOnSomePlatforms {
public:
    static void Describe(engine::Type<VisibleOnSwitchOnly>& type);

private:
    bool BelongsHere() const override;

    bool _debugBuildOnly = true;
};

/// Hides its object, in its first frame, unless this is a development build.
class HideInRelease : public engine::Component {
protected:
    void OnStarted() override;
};

} // namespace Brackenloft::Core
