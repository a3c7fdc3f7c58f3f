import { envelope, problem, type FakeRoute } from '../../../test/fakeRoute.ts'

// The storefront's customer-notification rules as the fake service keeps them.
export interface StorefrontNotificationData {
  storefrontNotifications: {
    connection: { connected: boolean; businessName: string }
    rules: Record<string, unknown>[]
    nextId: number
  }
}

const events = [
  { eventType: 'order.placed', label: 'Order placed', description: 'A customer completes checkout.', whatsAppOnly: false, fields: [{ key: 'customerName', label: 'Customer name', example: 'Ngozi' }, { key: 'orderRef', label: 'Order reference', example: 'BL-1001' }, { key: 'total', label: 'Order total', example: '₦18,500' }] },
  { eventType: 'order.dispatched', label: 'Order dispatched', description: 'The order leaves the outlet.', whatsAppOnly: true, fields: [{ key: 'customerName', label: 'Customer name', example: 'Ngozi' }, { key: 'rider', label: 'Rider name', example: 'Musa' }] },
]

const templates = [
  { name: 'order_update', language: 'en', headerText: 'Order {{1}}', bodyText: 'Hello {{2}}, your order {{1}} is on its way.', footerText: 'Mama Put Foods' },
  { name: 'thank_you', language: 'en', headerText: '', bodyText: 'Thank you for shopping with us.', footerText: '' },
]

export const storefrontNotificationData = (): StorefrontNotificationData => ({
  storefrontNotifications: {
    connection: { connected: true, businessName: 'Mama Put Foods' },
    rules: [{ id: 1, eventType: 'order.placed', deliveryChannel: 1, templateName: '', templateLanguage: '', enabled: true, templateParameterMappings: [] }],
    nextId: 2,
  },
})

export const storefrontNotificationRoutes: FakeRoute<StorefrontNotificationData>[] = [
  { method: 'GET', path: '/settings/notifications/connection', answer: ({ storefrontNotifications }) => envelope(storefrontNotifications.connection) },
  {
    method: 'POST',
    path: '/settings/notifications/connection',
    answer: ({ storefrontNotifications }, { body }) => {
      if (body.password !== 'crm-admin-pass') return problem(401, 'Invalid credentials.')
      storefrontNotifications.connection = { connected: true, businessName: String(body.businessName) }
      return envelope(storefrontNotifications.connection)
    },
  },
  {
    method: 'DELETE',
    path: '/settings/notifications/connection',
    answer: ({ storefrontNotifications }) => {
      storefrontNotifications.connection = { connected: false, businessName: '' }
      storefrontNotifications.rules = []
      return envelope(null)
    },
  },
  { method: 'GET', path: '/settings/notifications/rules', answer: ({ storefrontNotifications }) => envelope(storefrontNotifications.rules) },
  { method: 'GET', path: '/settings/notifications/events', answer: () => envelope(events) },
  { method: 'GET', path: '/settings/notifications/templates', answer: () => envelope(templates) },
  {
    method: 'POST',
    path: '/settings/notifications/rules',
    answer: ({ storefrontNotifications: data }, { body }) => {
      const rule = { ...body, id: data.nextId }
      data.nextId += 1
      data.rules.push(rule)
      return envelope(rule)
    },
  },
  {
    method: 'PUT',
    path: '/settings/notifications/rules/:id',
    answer: ({ storefrontNotifications: data }, { params, body }) => {
      const index = data.rules.findIndex((rule) => String(rule.id) === params.id)
      if (index < 0) return problem(404, 'Rule not found.')
      data.rules[index] = { ...body, id: data.rules[index].id }
      return envelope(data.rules[index])
    },
  },
  {
    method: 'DELETE',
    path: '/settings/notifications/rules/:id',
    answer: ({ storefrontNotifications: data }, { params }) => {
      const before = data.rules.length
      data.rules = data.rules.filter((rule) => String(rule.id) !== params.id)
      return data.rules.length < before ? envelope(null) : problem(404, 'Rule not found.')
    },
  },
]
