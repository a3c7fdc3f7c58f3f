import type { PrintPurpose } from './printProfile.ts'

export interface PhysicalCheck {
  id: string
  text: string
}

// What staff confirm on paper before a purpose's configuration counts as certified.
export const CertificationChecks: Readonly<Record<PrintPurpose, readonly PhysicalCheck[]>> = {
  receipt: [
    { id: 'border', text: 'The complete outside border is visible and nothing is clipped.' },
    { id: 'ruler', text: 'The printed ruler measures correctly with a physical ruler.' },
    { id: 'content', text: 'Small text, item columns and totals are clear across the full width.' },
    { id: 'feed', text: 'The printer feeds and cuts or tears after the final marker.' },
  ],
  label: [
    { id: 'border', text: 'The complete label border is visible and centred.' },
    { id: 'ruler', text: 'The printed ruler matches the configured label width.' },
    { id: 'content', text: 'Product text and price are readable without overflow.' },
    { id: 'barcode', text: 'The calibration barcode scans successfully.' },
    { id: 'feed', text: 'Exactly one label advances and aligns for the next print.' },
  ],
  office: [
    { id: 'border', text: 'All four page-edge markers are visible.' },
    { id: 'ruler', text: 'The 100 mm ruler measures correctly with a physical ruler.' },
    { id: 'content', text: 'Text and grey blocks are sharp and correctly aligned.' },
    { id: 'page', text: 'The test uses one sheet with the expected orientation and no unwanted scaling.' },
  ],
}

export const allChecked = (checks: readonly PhysicalCheck[], ticked: Readonly<Partial<Record<string, boolean>>>): boolean =>
  checks.every((check) => ticked[check.id] === true)
