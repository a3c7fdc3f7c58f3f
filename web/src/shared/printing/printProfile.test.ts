import { describe, expect, it } from 'vitest'
import { normalizePrintProfile, normalizePrintProfiles } from './printProfile.ts'
import { profileFingerprint } from './profileFingerprint.ts'

describe('normalising a print profile', () => {
  it.each([
    ['an emptied width becomes the minimum', 'receipt', { mediaWidthMm: '' }, { mediaWidthMm: 20 }],
    ['a width above the range is clamped', 'receipt', { mediaWidthMm: 900 }, { mediaWidthMm: 500 }],
    ['text that is not a number takes the default', 'label', { mediaWidthMm: 'wide' }, { mediaWidthMm: 50.8 }],
    ['empty height text means a variable height', 'office', { mediaHeightMm: '' }, { mediaHeightMm: null }],
    ['a height below the range is clamped', 'receipt', { mediaHeightMm: 3 }, { mediaHeightMm: 10 }],
    ['an emptied margin becomes 0', 'receipt', { marginTopMm: null }, { marginTopMm: 0 }],
    ['the printable width fits inside the margins', 'receipt', { printableWidthMm: 80, mediaWidthMm: 58, marginLeftMm: 4, marginRightMm: 4 }, { printableWidthMm: 50 }],
    ['copies are rounded and clamped', 'receipt', { copies: 2.6 }, { copies: 3 }],
    ['copies above 99 are 99', 'receipt', { copies: 500 }, { copies: 99 }],
    ['the resolution is clamped and rounded', 'office', { dpi: 40 }, { dpi: 72 }],
    ['landscape only when spelled exactly', 'receipt', { orientation: 'Landscape' }, { orientation: 'portrait' }],
    ['a label may use ESC/POS', 'label', { printProvider: 'escpos' }, { printProvider: 'escpos' }],
    ['an office profile may not use ESC/POS', 'office', { printProvider: 'escpos' }, { printProvider: 'webview2' }],
    ['an unknown strategy takes the default', 'label', { renderStrategy: 'stretch' }, { renderStrategy: 'exact-media' }],
    ['a missing cut flag takes the default', 'receipt', { escPosCut: null }, { escPosCut: true }],
    ['the cut flag is true only for true', 'receipt', { escPosCut: 'yes' }, { escPosCut: false }],
    ['feed lines are clamped', 'receipt', { escPosFeedLines: 40 }, { escPosFeedLines: 20 }],
    ['the printer name is trimmed', 'receipt', { printerName: '  Kitchen ' }, { printerName: 'Kitchen' }],
    ['a printer name that is not text is the default', 'receipt', { printerName: 7 }, { printerName: '' }],
    ['id, label and purpose are forced', 'label', { id: 'x', label: 'Mine', purpose: 'office' }, { id: 'label', label: 'Label / barcode printer', purpose: 'label' }],
    ['an unknown purpose is a receipt', 'kitchen', {}, { purpose: 'receipt', mediaWidthMm: 80 }],
    ['members the table does not name are kept', 'receipt', { note: 'till 2' }, { note: 'till 2' }],
  ])('%s', (_name, purpose, input, expected) => {
    expect(normalizePrintProfile(input, purpose)).toMatchObject(expected)
  })

  it('is idempotent', () => {
    const inputs = [{}, { mediaWidthMm: 58, printableWidthMm: 80, copies: '4', mediaHeightMm: '' }, { orientation: 'landscape', dpi: 5000 }]
    for (const input of inputs) {
      const once = normalizePrintProfile(input, 'receipt')
      expect(normalizePrintProfile(once, 'receipt')).toEqual(once)
    }
  })

  it('fills a missing member of a set with its purpose defaults', () => {
    const set = normalizePrintProfiles({ label: { copies: 2 } })
    expect(Object.keys(set)).toEqual(['receipt', 'label', 'office'])
    expect(set.receipt.mediaWidthMm).toBe(80)
    expect(set.label.copies).toBe(2)
    expect(set.office.mediaHeightMm).toBe(297)
  })
})

describe('the profile fingerprint', () => {
  const receipt = normalizePrintProfile({}, 'receipt')

  it('of the default receipt profile', () => {
    expect(profileFingerprint(receipt)).toBe('print-v1-2bd3bc6c')
  })

  it('ignores the label but counts the copies and the printer', () => {
    expect(profileFingerprint({ ...receipt, label: 'Till' })).toBe(profileFingerprint(receipt))
    expect(profileFingerprint({ ...receipt, copies: 2 })).not.toBe(profileFingerprint(receipt))
    expect(profileFingerprint({ ...receipt, printerName: 'Kitchen' })).not.toBe(profileFingerprint(receipt))
  })
})
