import { code128Svg } from './barcodeSvg.ts'
import { escapeHtml } from './escapeHtml.ts'
import { providerText, RenderStrategies, printerNameText, type PrintProfile } from './printProfile.ts'
import { profileFingerprint } from './profileFingerprint.ts'

export const CalibrationBarcodeValue = 'QUILLMAR012345'

const row = (label: string, value: string): string => `<div class="line"><strong>${escapeHtml(label)}</strong> ${escapeHtml(value)}</div>`

function purposeSample(profile: PrintProfile): string {
  if (profile.purpose === 'label') {
    const barcode =
      code128Svg(CalibrationBarcodeValue, { width: 1.25, height: 32, margin: 0, displayValue: false }) ??
      `<strong>${CalibrationBarcodeValue}</strong>`
    return `<div class="sample"><div class="heading">CALIBRATION LABEL</div><div>${CalibrationBarcodeValue}</div><div class="barcode">${barcode}</div><div class="price">£12.34</div></div>`
  }
  if (profile.purpose === 'office') {
    return `<div class="sample"><div class="heading">Office document alignment</div><p>Portrait and landscape output must remain inside the four page-edge markers.</p><table><thead><tr><th>Description</th><th>Quantity</th><th>Total</th></tr></thead><tbody><tr><td>Certification sample</td><td>2</td><td>£24.68</td></tr></tbody></table></div>`
  }
  const item = (name: string, amount: string, total = false): string =>
    `<div class="item${total ? ' total' : ''}"><span>${name}</span><span>${amount}</span></div>`
  return `<div class="sample"><div class="heading">THERMAL WIDTH CHECK</div>${item('Long sample product name', '£12.34')}${item('Discount and tax alignment', '£1.23')}${item('TOTAL', '£11.11', true)}<div>ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789</div></div>`
}

// The calibration page of a normalised profile: its page, margins, width and
// purpose sample, so staff can check the printed result with a ruler.
export function createTestPage(profile: PrintProfile, options: { validationTitle?: string } = {}): string {
  const height = profile.mediaHeightMm ?? 120
  const [pageWidth, pageHeight] = profile.orientation === 'landscape' ? [height, profile.mediaWidthMm] : [profile.mediaWidthMm, height]
  const content = Math.min(profile.printableWidthMm, profile.mediaWidthMm)
  const step = Math.max(10, content / 4)
  const provider = providerText(profile.printProvider)
  const strategy = RenderStrategies.find((entry) => entry.value === profile.renderStrategy)?.label ?? profile.renderStrategy
  const media = `${String(profile.mediaWidthMm)} × ${profile.mediaHeightMm === null ? 'variable' : String(profile.mediaHeightMm)} mm`
  const copies = `${String(profile.copies)} ${profile.copies === 1 ? 'copy' : 'copies'}`
  const ruler = [0, 1, 2, 3, 4]
    .map((index) => `<span style="left:${String(step * index)}mm">${String(Math.round(step * index))} mm</span>`)
    .join('')
  const corner = (place: string): string => `<div class="corner ${place}"></div>`
  return `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Quillmar print calibration</title><style>
@page { size: ${String(pageWidth)}mm ${String(pageHeight)}mm; margin: 0; }
html, body { width: ${String(pageWidth)}mm; min-height: ${String(pageHeight)}mm; margin: 0; }
body { font-family: Arial, sans-serif; color: #000; background: #fff; box-sizing: border-box; padding: ${String(profile.marginTopMm)}mm ${String(profile.marginRightMm)}mm ${String(profile.marginBottomMm)}mm ${String(profile.marginLeftMm)}mm; font-size: 10px; }
.sheet { width: ${String(content)}mm; border: 0.35mm solid #000; padding: 3mm; box-sizing: border-box; }
.corner { position: fixed; width: 4mm; height: 4mm; border: 0.5mm solid #000; box-sizing: border-box; }
.corner.tl { top: 0; left: 0; } .corner.tr { top: 0; right: 0; } .corner.bl { bottom: 0; left: 0; } .corner.br { bottom: 0; right: 0; }
h1 { font-size: 13px; margin: 0 0 2mm; }
.ruler { position: relative; height: 6mm; border-top: 0.35mm solid #000; margin: 2mm 0; }
.ruler span { position: absolute; top: 0.5mm; font-size: 8px; }
.blocks { display: flex; gap: 1mm; } .blocks div { flex: 1; height: 9mm; border: 0.35mm solid #000; background: #ccc; }
.heading { font-weight: bold; margin-top: 2mm; }
.item { display: flex; justify-content: space-between; } .item.total { font-weight: bold; border-top: 0.35mm solid #000; }
table { width: 100%; border-collapse: collapse; } th, td { border: 0.35mm solid #000; padding: 1mm; text-align: left; }
.barcode svg { max-width: 100%; }
.end { margin-top: 3mm; font-weight: bold; border-bottom: 0.35mm dashed #000; }
</style></head><body>
${corner('tl')}${corner('tr')}${corner('bl')}${corner('br')}
<div class="sheet">
<h1>Quillmar print calibration</h1>
${options.validationTitle ? row('Validation scenario:', options.validationTitle) : ''}
${row('Profile:', profile.label)}
${row('Printer:', printerNameText(profile))}
${row('Media:', media)}
${row('Provider:', provider)}
${row('Strategy:', `${strategy} · ${String(profile.dpi)} DPI · ${copies}`)}
${row('Configuration:', profileFingerprint(profile))}
<div class="ruler">${ruler}</div>
<div class="blocks"><div></div><div></div><div></div><div></div></div>
${purposeSample(profile)}
<div class="end">END OF TEST — CUT / TEAR BELOW THIS LINE</div>
<p>Inspect the physical output, complete every check in Quillmar, then certify this exact configuration.</p>
</div>
</body></html>`
}
