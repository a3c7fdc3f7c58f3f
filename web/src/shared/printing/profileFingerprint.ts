import type { PrintProfile } from './printProfile.ts'

const FingerprintFields = [
  'purpose',
  'printerName',
  'mediaWidthMm',
  'mediaHeightMm',
  'printableWidthMm',
  'marginTopMm',
  'marginRightMm',
  'marginBottomMm',
  'marginLeftMm',
  'orientation',
  'copies',
  'dpi',
  'printProvider',
  'renderStrategy',
  'escPosCut',
  'escPosFeedLines',
] as const

// 32-bit FNV-1a over the UTF-16 code units of the text.
function fnv1a(text: string): number {
  let hash = 2166136261
  for (let index = 0; index < text.length; index += 1) {
    hash ^= text.charCodeAt(index)
    hash = Math.imul(hash, 16777619) >>> 0
  }
  return hash >>> 0
}

// Summarises the printed configuration of a normalised profile; its id and label do not count.
export function profileFingerprint(profile: PrintProfile): string {
  const summary = Object.fromEntries(FingerprintFields.map((field) => [field, profile[field]]))
  return `print-v1-${fnv1a(JSON.stringify(summary)).toString(16).padStart(8, '0')}`
}
