import { Bell } from 'lucide-react'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'

export function NotificationsPage() {
  return (
    <section className="page notifications-page">
      <PageHeader icon={<Bell size={22} />} title="Notifications" />
      <StateMessage kind="empty" title="No notifications">
        <p>New notifications will appear here.</p>
      </StateMessage>
    </section>
  )
}
