import type { ComponentType } from 'react'
import type { BrisklaneConfig } from '../configDocument.ts'

export type StorefrontTabId = 'url' | 'site' | 'branding' | 'payment' | 'fulfilment' | 'shop' | 'promo' | 'pricing' | 'contact' | 'pages' | 'notifications'

// What the page hands a tab of the configuration: the document as it loaded
// (or as last saved) and the save that merges the tab's fields into it.
export interface StorefrontTabProps {
  document: BrisklaneConfig
  save: (fields: Partial<BrisklaneConfig>, success: string) => Promise<boolean>
  saving: boolean
}

// A tab over the configuration document is shown only once it has loaded;
// a tab of its own loads what it shows itself.
export type StorefrontTab =
  | { id: StorefrontTabId; title: string; kind: 'document'; Body: ComponentType<StorefrontTabProps> }
  | { id: StorefrontTabId; title: string; kind: 'own'; Body: ComponentType }
