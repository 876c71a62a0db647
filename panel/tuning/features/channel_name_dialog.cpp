/*
 * Runs the modal dialog that names a channel-list entry: run keeps the line's key in key_ and
 * starts the dialog, on_init fills the captions, the key and any stored name, and on_command saves
 * the edited name. The section used is chosen from FM mode and UseFullScan as they stand at each
 * call, while key_ fixes which entry is named.
 */
#include "panel/tuning/features/channel_name_dialog.h"

#include "panel/skin/caption_reader.h"
#include "panel/skin/layout_reader.h"
#include "panel/tuning/channel_lists.h"
#include "panel/tuning/settings_keys.h"

namespace zel::tuning {

namespace {

// The read default that marks "no name" in this dialog.
constexpr std::string_view kNoName = "//**//--00";

}  // namespace

void ChannelNameDialog::run(std::string_view line) {
  // key_ is set before the dialog runs because on_init reads it to fill the key edit and look up
  // the name.
  key_ = channels::line_key(line);
  panel_.dialogs().run_modal(kChannelNameDialog, *this);
}

void ChannelNameDialog::on_init(dialog::DialogView& view) {
  ProfileStore& skin_file = panel_.skin_file();
  const std::int32_t set = skin::read_skin_set(skin_file);
  view.set_caption(skin::read_caption(skin_file, skin::Caption::kIddDialogEditName, set));
  view.set_text(channel_name_control::kKeyLabel, skin::read_caption(skin_file, skin::Caption::kIdcStaticCh, set));
  view.set_text(channel_name_control::kNameLabel, skin::read_caption(skin_file, skin::Caption::kIdcStaticName, set));
  view.set_text(dialog::kIdOk, skin::read_caption(skin_file, skin::Caption::kIdOkSvae, set));
  view.set_text(dialog::kIdCancel, skin::read_caption(skin_file, skin::Caption::kIdCancelClose, set));
  view.set_text(channel_name_control::kKey, key_);

  const core::ChannelModel& model = panel_.state().channel;
  std::string_view section = channels::name_section(model.active_band());
  if (model.fmMode) {
    section = settings::section::kFmChannelName;
  } else if (panel_.use_full_scan()) {
    section = settings::section::kFreqChListName;
  }
  // A key with no entry returns kNoName, and the name edit is then left as the dialog created it.
  const std::string name = panel_.settings().read_text(section, key_, kNoName, kDefaultTextBuffer);
  if (name != kNoName) view.set_text(channel_name_control::kName, name);
}

void ChannelNameDialog::on_command(dialog::DialogView& view, dialog::ControlId control, int notification) {
  if (notification != dialog::notify::kClicked) return;
  // Cancel is the only click that ends the dialog; OK saves and returns without ending it.
  if (control == dialog::kIdCancel) {
    view.end(dialog::kIdCancel);
    return;
  }
  if (control != dialog::kIdOk) return;
  // Save: the dialog stays open.
  const core::ChannelModel& model = panel_.state().channel;
  std::string_view section = channels::name_section(model.active_band());
  if (panel_.use_full_scan()) {
    section = settings::section::kFreqChListName;
  } else if (model.fmMode) {
    section = settings::section::kFmChannelName;
  }
  // The key is read back from the edit that on_init filled from key_, and the open list is
  // refilled so the new name shows at once.
  panel_.settings().write_text(section, view.text(channel_name_control::kKey),
                               view.text(channel_name_control::kName));
  panel_.refill_channel_list_if_open();
}

}  // namespace zel::tuning
