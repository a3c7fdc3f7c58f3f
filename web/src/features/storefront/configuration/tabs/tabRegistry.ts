import { BrandingTab } from './BrandingTab.tsx'
import { ContactTab } from './ContactTab.tsx'
import { FulfilmentTab } from './FulfilmentTab.tsx'
import { NotificationPreferencesTab } from './NotificationPreferencesTab.tsx'
import { PagesTab } from './PagesTab.tsx'
import { PaymentTab } from './PaymentTab.tsx'
import { PricingTab } from './PricingTab.tsx'
import { PromoTab } from './PromoTab.tsx'
import { ShopTab } from './ShopTab.tsx'
import { SiteTab } from './SiteTab.tsx'
import type { StorefrontTab } from './storefrontTab.ts'
import { UrlTab } from './UrlTab.tsx'

// The storefront settings' tabs in their order.
export const StorefrontTabs: readonly StorefrontTab[] = [
  { id: 'url', title: 'URL', kind: 'own', Body: UrlTab },
  { id: 'site', title: 'Site Settings', kind: 'document', Body: SiteTab },
  { id: 'branding', title: 'Branding', kind: 'document', Body: BrandingTab },
  { id: 'payment', title: 'Payment', kind: 'document', Body: PaymentTab },
  { id: 'fulfilment', title: 'Fulfilment', kind: 'document', Body: FulfilmentTab },
  { id: 'shop', title: 'Shop', kind: 'document', Body: ShopTab },
  { id: 'promo', title: 'Promo', kind: 'document', Body: PromoTab },
  { id: 'pricing', title: 'Pricing', kind: 'document', Body: PricingTab },
  { id: 'contact', title: 'Contact', kind: 'document', Body: ContactTab },
  { id: 'pages', title: 'Pages', kind: 'document', Body: PagesTab },
  { id: 'notifications', title: 'Notifications', kind: 'document', Body: NotificationPreferencesTab },
]
