// The automatic-discount presets, shown inside the settings page.
export { AutomaticDiscountPanel } from './discounts/presets/AutomaticDiscountPanel.tsx'
