import type { ComponentType } from 'react'

// What the selling screens open from other areas; the application hands it in.
export interface TillTools {
  // The search and reprint of committed receipts, as a dialog over the till.
  ReprintReceipt: ComponentType<{ onClose: () => void }>
}
