import { normalizePrintProfile, type PrintProfile, type PrintPurpose, type RenderStrategy } from './printProfile.ts'
import { rasterScript } from './rasterScript.ts'

export const A4 = { widthMm: 210, heightMm: 297 } as const

export interface MediaOverride {
  widthMm?: number
  heightMm?: number | null
  printableWidthMm?: number
}

export interface PreparedPage {
  widthMm: number
  heightMm: number | null
  minimumHeightMm: number
  sourceWidthMm: number
  renderStrategy: RenderStrategy
  dpi: number
  scaleFactor: number
  rasterized: boolean
}

export interface PreparedPrintDocument {
  html: string
  profile: PrintProfile
  page: PreparedPage
}

export function resolvePrintProfile(profile: unknown, purpose: PrintPurpose, mediaOverride?: MediaOverride): PrintProfile {
  const normalized = normalizePrintProfile(profile, purpose)
  if (!mediaOverride) return normalized
  const width = mediaOverride.widthMm ?? normalized.mediaWidthMm
  return normalizePrintProfile(
    {
      ...normalized,
      mediaWidthMm: width,
      printableWidthMm: mediaOverride.printableWidthMm ?? Math.max(10, width - normalized.marginLeftMm - normalized.marginRightMm),
      mediaHeightMm: 'heightMm' in mediaOverride ? mediaOverride.heightMm : normalized.mediaHeightMm,
    },
    purpose,
  )
}

// Removes the document's own page rules, only where they are rules: inside style elements.
export function removePageRules(html: string): string {
  return html.replace(/(<style\b[^>]*>)([\s\S]*?)(<\/style\s*>)/gi, (_whole, open: string, css: string, close: string) => {
    return open + css.replace(/@page[^{]*\{[^}]*\}/gi, '') + close
  })
}

function insertBefore(html: string, closingTag: RegExp, insertion: string): string {
  const match = closingTag.exec(html)
  return match ? html.slice(0, match.index) + insertion + html.slice(match.index) : insertion + html
}

function profileStyle(page: { width: number; height: number | null }, profile: PrintProfile, source: number, limit: number, scale: number, scaled: boolean): string {
  const mm = (value: number): string => `${String(value)}mm`
  const driverForm = profile.renderStrategy === 'driver-form' && profile.printProvider === 'webview2'
  return `<style id="quillmar-print-profile">
@page { size: ${mm(page.width)} ${page.height === null ? 'auto' : mm(page.height)}; margin: 0 !important; }
html { margin: 0 !important; padding: 0 !important; background: #fff !important; }
body { box-sizing: border-box; width: ${mm(source)}; max-width: ${mm(source)}; min-width: ${mm(source)}; margin: 0; padding: ${mm(profile.marginTopMm)} ${mm(profile.marginRightMm)} ${mm(profile.marginBottomMm)} ${mm(profile.marginLeftMm)}; transform-origin: top left; ${scaled ? `zoom: ${String(scale)}; ` : ''}-webkit-print-color-adjust: exact; print-color-adjust: exact; }
body > * { max-width: ${mm(limit)}; }
${driverForm ? '@media print { @page { size: auto; margin: 0 !important; } }\n' : ''}</style>`
}

export function preparePrintDocument(
  html: string,
  profile: PrintProfile,
  options: { mediaOverride?: MediaOverride; forcePortraitMedia?: boolean } = {},
): PreparedPrintDocument {
  const resolved = resolvePrintProfile(profile, profile.purpose, options.mediaOverride)
  const used: PrintProfile = options.forcePortraitMedia ? { ...resolved, orientation: 'portrait' } : resolved
  const scaled = resolved.renderStrategy === 'full-page-scaled'
  const rasterized = resolved.renderStrategy === 'raster-at-dpi' || resolved.printProvider === 'windows-gdi' || resolved.printProvider === 'escpos'
  const landscape = used.orientation === 'landscape'
  const source = landscape && used.mediaHeightMm !== null ? used.mediaHeightMm : used.mediaWidthMm
  const baseWidth = scaled ? A4.widthMm : used.mediaWidthMm
  let baseHeight = scaled ? A4.heightMm : used.mediaHeightMm
  if (options.forcePortraitMedia && baseHeight !== null) baseHeight = Math.max(baseHeight, baseWidth + 1)
  const width = landscape && baseHeight !== null ? baseHeight : baseWidth
  const height = landscape ? baseWidth : baseHeight
  const scale = scaled ? width / source : 1
  const limit = Math.min(used.printableWidthMm, Math.max(10, source - used.marginLeftMm - used.marginRightMm))
  const styled = insertBefore(removePageRules(html), /<\/head\s*>/i, profileStyle({ width, height }, used, source, limit, scale, scaled))
  const finished = rasterized ? insertBefore(styled, /<\/body\s*>/i, rasterScript(source, height, used.dpi)) : styled
  return {
    html: finished,
    profile: used,
    page: {
      widthMm: width,
      heightMm: height,
      minimumHeightMm: options.forcePortraitMedia && height === null ? width + 1 : 0,
      sourceWidthMm: source,
      renderStrategy: used.renderStrategy,
      dpi: used.dpi,
      scaleFactor: scale,
      rasterized,
    },
  }
}
