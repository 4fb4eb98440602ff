#include "features/install.h"

#include "features/themes/themed.h"

namespace quorbly {
namespace {

void installThemes(ComponentRegistry& classes) {
    classes.add<ThemedButtonColor>("ThemedButtonColor");
    classes.add<ThemedFontColor>("ThemedFontColor");
    classes.add<ThemedImage>("ThemedImage");
    classes.add<ThemedImageColor>("ThemedImageColor");
    classes.add<ThemedImageParticle>("ThemedImageParticle");
    classes.add<ThemedMaterialColor>("ThemedMaterialColor");
    classes.add<ThemedObjectEnableDisable>("ThemedObjectEnableDisable");
    classes.add<ThemedParticleColor>("ThemedParticleColor");
}

}  // namespace

void installFeatures(Context& ctx) {
    installThemes(ctx.engine.classes());
}

}  // namespace quorbly
