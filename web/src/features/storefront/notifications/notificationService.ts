import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { Connection, NotificationEvent, NotificationRule, Template } from './ruleModel.ts'

const listOf = <Row extends z.ZodType>(row: Row) => z.array(row).nullable().catch([]).transform((rows) => rows ?? [])

const getRules = endpoint({ method: 'GET', path: '/settings/notifications/rules', reply: listOf(NotificationRule), label: 'Notification Rules' })
const getEvents = endpoint({ method: 'GET', path: '/settings/notifications/events', reply: listOf(NotificationEvent), label: 'Notification Events' })
const getTemplates = endpoint({ method: 'GET', path: '/settings/notifications/templates', reply: listOf(Template), label: 'Notification Templates' })
const getConnection = endpoint({ method: 'GET', path: '/settings/notifications/connection', reply: Connection, label: 'Notification Connection' })
const connect = endpoint({ method: 'POST', safety: 'plain', path: '/settings/notifications/connection', reply: Acknowledged, label: 'Connect Notifications' })
const disconnect = endpoint({ method: 'DELETE', safety: 'plain', path: '/settings/notifications/connection', reply: Acknowledged, label: 'Disconnect Notifications' })
const createRule = endpoint({ method: 'POST', safety: 'plain', path: '/settings/notifications/rules', reply: Acknowledged, label: 'Create Notification Rule' })
const updateRule = endpoint({ method: 'PUT', safety: 'plain', path: (id: string) => `/settings/notifications/rules/${encodeURIComponent(id)}`, reply: Acknowledged, label: 'Update Notification Rule' })
const deleteRule = endpoint({ method: 'DELETE', safety: 'plain', path: (id: string) => `/settings/notifications/rules/${encodeURIComponent(id)}`, reply: Acknowledged, label: 'Delete Notification Rule' })

export const NotificationService = {
  rules: getRules,
  events: getEvents,
  templates: getTemplates,
  connection: getConnection,
  // The password goes in this one request and is kept nowhere.
  connect: (businessName: string, password: string) => connect({ body: { businessName, password } }),
  disconnect: () => disconnect(),
  saveRule: (id: string | null, body: Record<string, unknown>) => (id === null ? createRule({ body }) : updateRule({ params: id, body })),
  deleteRule: (id: string) => deleteRule({ params: id }),
}
