// The HP-GL form for an HP Laserjet printer: every plot of a run in one file.
#pragma once

#include "plot/hardcopy_writer.h"

namespace varn {

// Holds no state beyond its page. Each command writes straight to out, and the pen memory is kept
// by the caller, so one shared instance serves the whole run.
class HpglWriter final : public HardcopyWriter {
 public:
  HpglWriter();

  void beginPlot(std::string& out) const override;
  void endPlot(std::string& out) const override;
  void move(std::string& out, DevicePoint to) const override;
  void draw(std::string& out, DevicePoint to) const override;
  void lines(std::string& out, std::span<const DevicePoint> points) const override;
  // Part of the interface, but for this form it writes nothing.
  void stroke(std::string& out) const override;
  void dot(std::string& out) const override;
  void text(std::string& out, float size, float angle, std::string_view text, float pageWidth) const override;

  // A non-empty extension, so filePerPlot is false and every plot of a run goes into one file.
  std::string_view fileExtension() const override { return ".HGL"; }
  std::vector<std::string> plotHeader(int32_t page, std::string_view title) const override;
  std::vector<std::string> plotTrailer() const override;
  // Nothing is written at the end of the run; each plot already ends with the printer reset from
  // plotTrailer.
  std::vector<std::string> fileTrailer() const override { return {}; }

 private:
  // Reached only through HardcopyWriter::pen, which writes an attribute only when it changes.
  void colour(std::string& out, int32_t colour) const override;
  void width(std::string& out, bool wide) const override;
  void style(std::string& out, int32_t style) const override;
};

}  // namespace varn
