/*
 * Implements the recording decorators with one pattern: an operation that changes something first
 * calls note with its trace name and arguments, then forwards to inner_ when inner_ is non-null. A
 * query or paint call only forwards, or returns a fixed answer when inner_ is null. Noting before
 * forwarding puts the trace line ahead of anything the inner call reports itself. Display lines
 * use the method names, while the other roles use their own trace names such as open_mixer and
 * refill_channel_list. Those names are the strings that appear in the recorded call sequence. note
 * casts every argument to std::int64_t, so bools and sizes are first turned into plain integers.
 */
#include "panel/core/roles/recording_roles.h"

namespace zel::core {

// ---------------------------------------------------------------- Display

void RecordingDisplay::load_skin_layout() {
  note("load_skin_layout");
  if (inner_) inner_->load_skin_layout();
}

platform::Size RecordingDisplay::panel_size() {
  // Not traced; without an inner display the answer is the 547 by 176 default.
  return inner_ ? inner_->panel_size() : kDefaultPanelSize;
}

void RecordingDisplay::apply_down_wing_layout(int open) {
  // Traced with its argument, so an open down wing gives apply_down_wing_layout(1).
  note("apply_down_wing_layout", open);
  if (inner_) inner_->apply_down_wing_layout(open);
}

void RecordingDisplay::apply_window_outline(int wing_state, int skin_set) {
  note("apply_window_outline", wing_state, skin_set);
  if (inner_) inner_->apply_window_outline(wing_state, skin_set);
}

bool RecordingDisplay::fit_window_to_wing_state(int wing_state) {
  // Without an inner display every wing state fits, unlike NullDisplay, which answers false.
  return inner_ ? inner_->fit_window_to_wing_state(wing_state) : true;
}

void RecordingDisplay::load_skin_bitmaps(int wing_state, int skin_set) {
  note("load_skin_bitmaps", wing_state, skin_set);
  if (inner_) inner_->load_skin_bitmaps(wing_state, skin_set);
}

void RecordingDisplay::release_skin_bitmaps() {
  note("release_skin_bitmaps");
  if (inner_) inner_->release_skin_bitmaps();
}

void RecordingDisplay::build_tooltips() {
  note("build_tooltips");
  // tooltips_ is kept up to date even when an inner display exists, but it is read only when there
  // is none.
  tooltips_ = true;
  if (inner_) inner_->build_tooltips();
}

// Without an inner display the answer follows the last build or destroy: build_tooltips then
// has_tooltips gives true, and a destroy_tooltips after that gives false.
bool RecordingDisplay::has_tooltips() { return inner_ ? inner_->has_tooltips() : tooltips_; }

void RecordingDisplay::destroy_tooltips() {
  note("destroy_tooltips");
  tooltips_ = false;
  if (inner_) inner_->destroy_tooltips();
}

void RecordingDisplay::show_source_lamp(int lamp) {
  note("show_source_lamp", lamp);
  if (inner_) inner_->show_source_lamp(lamp);
}

void RecordingDisplay::show_plate(int plate) {
  note("show_plate", plate);
  if (inner_) inner_->show_plate(plate);
}

void RecordingDisplay::show_channel_number(int channel) {
  note("show_channel_number", channel);
  if (inner_) inner_->show_channel_number(channel);
}

void RecordingDisplay::show_fm_frequency(int code, int first_digit) {
  note("show_fm_frequency", code, first_digit);
  if (inner_) inner_->show_fm_frequency(code, first_digit);
}

void RecordingDisplay::show_volume() {
  note("show_volume");
  if (inner_) inner_->show_volume();
}

void RecordingDisplay::show_mute_images(bool muted) {
  // The bool is written as 1 or 0, so a mute shows as show_mute_images(1).
  note("show_mute_images", muted ? 1 : 0);
  if (inner_) inner_->show_mute_images(muted);
}

void RecordingDisplay::show_capture_time(std::int32_t seconds) {
  note("show_capture_time", seconds);
  if (inner_) inner_->show_capture_time(seconds);
}

void RecordingDisplay::show_file_size(std::int32_t size) {
  note("show_file_size", size);
  if (inner_) inner_->show_file_size(size);
}

void RecordingDisplay::set_knob_from_time(std::int32_t position) {
  note("set_knob_from_time", position);
  if (inner_) inner_->set_knob_from_time(position);
}

void RecordingDisplay::show_clock() {
  note("show_clock");
  if (inner_) inner_->show_clock();
}

void RecordingDisplay::use_channel_captions() {
  note("use_channel_captions");
  if (inner_) inner_->use_channel_captions();
}

void RecordingDisplay::use_frequency_captions() {
  note("use_frequency_captions");
  if (inner_) inner_->use_frequency_captions();
}

VolumeBarHit RecordingDisplay::volume_bar_at(platform::Point point) {
  // No hit without an inner display: inside is false and there is no volume.
  return inner_ ? inner_->volume_bar_at(point) : VolumeBarHit{};
}

int RecordingDisplay::button_at(platform::Point point) {
  return inner_ ? inner_->button_at(point) : kNoButton;
}

CommandId RecordingDisplay::button_command(int index) {
  return inner_ ? inner_->button_command(index) : 0;
}

// Button looks, cursors and paint calls are forwarded without a trace line, so hover and press
// redraws never enter the recorded sequence.
void RecordingDisplay::draw_button(int index, int look) {
  if (inner_) inner_->draw_button(index, look);
}

void RecordingDisplay::show_cursor(CursorRole role) {
  if (inner_) inner_->show_cursor(role);
}

void RecordingDisplay::invalidate() {
  if (inner_) inner_->invalidate();
}

void RecordingDisplay::paint_panel() {
  if (inner_) inner_->paint_panel();
}

void RecordingDisplay::on_paint() {
  if (inner_) inner_->on_paint();
}

// ---------------------------------------------------------------- the other roles

void RecordingChannelListWindow::refill() {
  note("refill_channel_list");
  if (inner_) inner_->refill();
}

void RecordingChannelListWindow::set_items(std::span<const ChannelListItem> items) {
  // Only the number of items is traced, not their text: three lines give
  // set_channel_list_items(3).
  note("set_channel_list_items", static_cast<int>(items.size()));
  if (inner_) inner_->set_items(items);
}

void RecordingChannelListWindow::show(bool shown) {
  note("show_channel_list_window", shown ? 1 : 0);
  if (inner_) inner_->show(shown);
}

void RecordingChannelListWindow::destroy() {
  note("destroy_channel_list_window");
  if (inner_) inner_->destroy();
}

platform::WindowId RecordingChannelListWindow::window() {
  // Without an inner role there is no channel-list window, so the answer is kNoWindow.
  return inner_ ? inner_->window() : platform::kNoWindow;
}

bool RecordingMixer::open() {
  // Traced even though it returns a result; without an inner mixer the answer is false, meaning no
  // mixer was opened.
  note("open_mixer");
  return inner_ ? inner_->open() : false;
}

void RecordingMixer::set_up_for_country() {
  note("set_up_mixer_for_country");
  if (inner_) inner_->set_up_for_country();
}

void RecordingMixer::set_volume(int volume) {
  // A volume of 128 is traced as set_mixer_volume(128).
  note("set_mixer_volume", volume);
  if (inner_) inner_->set_volume(volume);
}

void RecordingMixer::set_input_line_control(int value) {
  note("set_input_line_control", value);
  if (inner_) inner_->set_input_line_control(value);
}

void RecordingMixer::set_balance(int value) {
  note("set_mixer_balance", value);
  if (inner_) inner_->set_balance(value);
}

void RecordingMixer::set_bass(int value) {
  note("set_mixer_bass", value);
  if (inner_) inner_->set_bass(value);
}

void RecordingMixer::set_treble(int value) {
  note("set_mixer_treble", value);
  if (inner_) inner_->set_treble(value);
}

void RecordingDialogs::run_country_dialog() {
  note("run_country_dialog");
  if (inner_) inner_->run_country_dialog();
}

void RecordingDialogs::run_settings_sheet() {
  note("run_settings_sheet");
  if (inner_) inner_->run_settings_sheet();
}

void RecordingDialogs::run_audio_dialog() {
  note("run_audio_dialog");
  if (inner_) inner_->run_audio_dialog();
}

void RecordingDialogs::notify_tv_page(CommandId command) {
  // The command id is the traced argument, so the TV page command 1095 gives notify_tv_page(1095).
  note("notify_tv_page", command);
  if (inner_) inner_->notify_tv_page(command);
}

void RecordingDialogs::audio_dialog_done() {
  note("audio_dialog_done");
  if (inner_) inner_->audio_dialog_done();
}

void RecordingDialogs::video_standard_done() {
  note("video_standard_done");
  if (inner_) inner_->video_standard_done();
}

int RecordingDialogs::run_modal(int template_id, dialog::DialogController& controller) {
  note("run_modal", template_id);
  // Without inner dialogs the run ends with kIdCancel, not the kRunFailed that NullDialogs gives;
  // the controller is left untouched.
  return inner_ ? inner_->run_modal(template_id, controller) : dialog::kIdCancel;
}

void RecordingTrayIcon::add() {
  note("add_tray_icon");
  if (inner_) inner_->add();
}

void RecordingTrayIcon::remove() {
  note("remove_tray_icon");
  if (inner_) inner_->remove();
}

void RecordingTrayIcon::open_menu() {
  note("open_tray_menu");
  if (inner_) inner_->open_menu();
}

void RecordingDigitEntry::reset() {
  note("reset_digit_entry");
  if (inner_) inner_->reset();
}

}  // namespace zel::core
