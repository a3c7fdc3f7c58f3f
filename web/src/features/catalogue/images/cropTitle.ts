export const CropTitle = 'Crop Product Image'

// While a batch is cropped the title tells which picture of how many.
export const batchTitle = (position: number, count: number): string => (count > 1 ? `${CropTitle} (${String(position)} of ${String(count)})` : CropTitle)
