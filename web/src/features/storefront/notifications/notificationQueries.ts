import { queryOptions } from '@tanstack/react-query'
import { notificationConnectionKeys, notificationRuleKeys } from '../queryKeys.ts'
import { NotificationService } from './notificationService.ts'

// The query options of the customer notifications' reads; the rules and what
// they are made of are read only once the delivery connection is made.
export const NotificationQueries = {
  connection: () => queryOptions(NotificationService.connection.query(notificationConnectionKeys.detail('connection'))),
  rules: (connected: boolean) => queryOptions({ ...NotificationService.rules.query(notificationRuleKeys.lists()), enabled: connected }),
  events: (connected: boolean) => queryOptions({ ...NotificationService.events.query(notificationRuleKeys.list('events')), enabled: connected }),
  templates: (connected: boolean) => queryOptions({ ...NotificationService.templates.query(notificationRuleKeys.list('templates')), enabled: connected }),
}
