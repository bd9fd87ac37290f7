#include "core/services/register_types.h"

#include "core/services/mail_chimp_manager.h"
#include "core/services/ryst_manager.h"
#include "core/services/web_settings.h"
#include "engine/scene/type_registry.h"

void RegisterServiceTypes(engine::TypeRegistry& types)
{
    using namespace Brackenloft::Core;
    types.Add<MailChimpManager, RYSTManager, WebSettings>();
}
