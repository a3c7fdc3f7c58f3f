export function NotificationsPage() {
  return (
    <section className="notifications-page">
      <h1>
        <span aria-hidden="true">🔔</span> Notifications
      </h1>
      <div className="empty-state">
        <p>No notifications</p>
        <p>New notifications will appear here.</p>
      </div>
    </section>
  )
}
