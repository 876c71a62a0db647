/*
 * Registers the About command with the panel's dispatcher and, when it fires, runs the About
 * dialog modally with this object as its controller; on_init then fills the dialog's texts from
 * the skin file.
 */
#include "panel/tuning/features/about_box.h"

#include "panel/skin/caption_reader.h"
#include "panel/skin/layout_reader.h"

namespace zel::tuning {

namespace {
constexpr std::string_view kOwner = "about box";
}  // namespace

AboutBox::AboutBox(core::Panel& panel) : panel_(panel) {
  panel.dispatcher().own_command(kOwner, core::cmd::kAbout, [this](core::CommandId, std::int32_t) {
    panel_.dialogs().run_modal(core::resources::kAboutDialog, *this);
  });
}

void AboutBox::on_init(dialog::DialogView& view) {
  ProfileStore& file = panel_.skin_file();
  // The skin set is read once, so the caption and both texts come from the same set.
  const std::int32_t set = skin::read_skin_set(file);
  view.set_caption(skin::read_caption(file, skin::Caption::kAboutBoxCaption, set));
  view.set_text(core::resources::kAboutVersionText, skin::read_caption(file, skin::Caption::kIdcVision, set));
  view.set_text(dialog::kIdOk, skin::read_caption(file, skin::Caption::kBIdOk, set));
}

}  // namespace zel::tuning
