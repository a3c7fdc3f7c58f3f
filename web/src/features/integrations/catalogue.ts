// The outside platforms a business can connect, fixed in the page.
export type CategoryId = 'ecommerce' | 'payment' | 'logistics'
export type AreaId = CategoryId | 'data_api' | 'webhooks'

export interface Area {
  id: AreaId
  title: string
  description: string
}

export type ConnectionAreaInfo = Area & { id: CategoryId }

export const ConnectionAreas: readonly ConnectionAreaInfo[] = [
  { id: 'ecommerce', title: 'E-commerce', description: 'Sync products, orders, and inventory data.' },
  { id: 'payment', title: 'Payment', description: 'Manage transactions and billing gateways.' },
  { id: 'logistics', title: 'Logistics', description: 'Track shipments and warehouse updates.' },
]

export const DeveloperAreas: readonly Area[] = [
  { id: 'data_api', title: 'Data API', description: 'REST API reference for reading your store data programmatically.' },
  { id: 'webhooks', title: 'Webhooks', description: 'Real-time event notifications sent to your server.' },
]

export interface ConfigField {
  key: string
  label: string
  type: 'text' | 'password' | 'number'
  optional?: boolean
  hint?: string
  placeholder?: string
}

export interface CatalogueEntry {
  id: string
  category: CategoryId
  name: string
  badge?: string
  description: string
  fields: readonly ConfigField[]
  // Offered permissions and the ones ticked at first; none where not offered.
  permissions?: { offered: readonly string[]; initial: readonly string[] }
}

export const Permissions: readonly { scope: string; label: string }[] = [
  { scope: 'catalog:read', label: 'Read product catalogue' },
  { scope: 'stock:read', label: 'Read stock availability' },
  { scope: 'orders:write', label: 'Create and view integration orders' },
  { scope: 'prices:write', label: 'Change product prices' },
  { scope: 'stock:write', label: 'Adjust product stock' },
  { scope: 'sales:read', label: 'Read sales' },
  { scope: 'customers:read', label: 'Read customers' },
  { scope: 'transactions:read', label: 'Read transactions' },
  { scope: 'analytics:read', label: 'Read analytics' },
]

const webhookUrl: ConfigField = { key: 'webhookUrl', label: 'Webhook URL', type: 'text', optional: true, placeholder: 'https://example.com/webhooks' }

export const Catalogue: readonly CatalogueEntry[] = [
  { id: 'brisklane', category: 'ecommerce', name: 'Brisklane', badge: 'NATIVE', description: 'The native online storefront for your products and orders.', fields: [] },
  {
    id: 'custom_ecommerce',
    category: 'ecommerce',
    name: 'Custom Flow',
    description: 'Connect your own storefront through the API.',
    fields: [{ key: 'platformName', label: 'Platform Name', type: 'text', placeholder: 'My online shop' }, webhookUrl],
    permissions: { offered: Permissions.map((permission) => permission.scope), initial: ['catalog:read', 'stock:read', 'orders:write'] },
  },
  {
    id: 'paystack',
    category: 'payment',
    name: 'Paystack',
    badge: 'NATIVE',
    description: 'Accept card and transfer payments through Paystack.',
    fields: [
      { key: 'secretKey', label: 'Secret Key', type: 'password', placeholder: 'sk_live_…' },
      { key: 'publicKey', label: 'Public Key', type: 'text', placeholder: 'pk_live_…' },
    ],
  },
  {
    id: 'stripe',
    category: 'payment',
    name: 'Stripe',
    description: 'Accept card payments through Stripe.',
    fields: [
      { key: 'secretKey', label: 'Secret Key', type: 'password', placeholder: 'sk_live_…' },
      { key: 'publishableKey', label: 'Publishable Key', type: 'text', placeholder: 'pk_live_…' },
      { key: 'webhookSecret', label: 'Webhook Secret', type: 'password', placeholder: 'whsec_…' },
    ],
  },
  {
    id: 'squad',
    category: 'payment',
    name: 'Squad',
    badge: 'NATIVE',
    description: 'Accept payments through Squad.',
    fields: [{ key: 'secretKey', label: 'Secret Key', type: 'password', placeholder: 'sandbox_sk_…' }],
  },
  {
    id: 'chowdeck',
    category: 'logistics',
    name: 'Chowdeck',
    badge: 'NATIVE',
    description: 'Book deliveries for online orders with Chowdeck.',
    fields: [
      { key: 'apiKey', label: 'Secret API Key', type: 'password', placeholder: 'sk_…' },
      { key: 'merchantReference', label: 'Merchant Reference', type: 'text', hint: "The store slug from the provider's dashboard, not a transaction reference." },
      { key: 'deliveryMarkup', label: 'Delivery Markup (%)', type: 'number', optional: true, placeholder: '10', hint: "Percentage added to the provider's fee shown to customers (10 % when blank)." },
    ],
  },
  {
    id: 'custom_logistics',
    category: 'logistics',
    name: 'Custom Flow',
    description: 'Connect your own delivery provider.',
    fields: [{ key: 'providerName', label: 'Provider Name', type: 'text', placeholder: 'My delivery partner' }, webhookUrl, { key: 'apiKey', label: 'API Key', type: 'password' }],
  },
]

export const entriesOf = (category: CategoryId): CatalogueEntry[] => Catalogue.filter((entry) => entry.category === category)

export const entryOf = (catalogId: string): CatalogueEntry | undefined => Catalogue.find((entry) => entry.id === catalogId)
