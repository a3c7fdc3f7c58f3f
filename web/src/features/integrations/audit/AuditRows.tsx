import { Fragment, useState } from 'react'
import { Badge } from '../../../kit/Badge.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { actorText, prettyJson, targetText, utcTimeText, type AuditEvent } from './auditModel.ts'

function Details({ event }: { event: AuditEvent }) {
  const documents: [string, string | null | undefined][] = [
    ['Before', event.beforeJson],
    ['After', event.afterJson],
    ['Details', event.detailsJson],
  ]
  return (
    <div className="audit-details">
      <dl className="audit-facts">
        <dt>Event ID</dt>
        <dd>{event.eventId}</dd>
        <dt>Device</dt>
        <dd>{event.deviceId || '—'}</dd>
        <dt>Correlation ID</dt>
        <dd>{event.correlationId || '—'}</dd>
      </dl>
      {documents
        .filter(([, text]) => text)
        .map(([title, text]) => (
          <section key={title}>
            <h3>{title}</h3>
            <pre>{prettyJson(text)}</pre>
          </section>
        ))}
    </div>
  )
}

const Titles = ['Time (UTC)', 'Event', 'Outcome', 'Actor', 'Target', 'Outlet', 'Source']

// The events, each opening to its identifiers and documents.
export function AuditRows({ events }: { events: readonly AuditEvent[] }) {
  const [open, setOpen] = useState<string | null>(null)
  return (
    <Table label="Security audit events">
      <TableHead titles={Titles} />
      <tbody>
        {events.map((event) => (
          <Fragment key={event.eventId}>
            {/* The whole row opens it for the mouse; its time is the button for the keyboard. */}
            <tr className="audit-row" onClick={() => { setOpen(open === event.eventId ? null : event.eventId) }}>
              <td>
                <button type="button" className="audit-row__open" aria-expanded={open === event.eventId}>
                  {utcTimeText(event.occurredUtc)}
                </button>
              </td>
              <td>{event.eventType}</td>
              <td>
                <Badge tone={event.outcome === 'Failed' ? 'danger' : 'success'}>{event.outcome}</Badge>
              </td>
              <td>{actorText(event)}</td>
              <td>{targetText(event)}</td>
              <td>{event.outletId ?? ''}</td>
              <td>{event.isArchived ? 'Archive' : 'Recent'}</td>
            </tr>
            {open === event.eventId && (
              <tr className="audit-row__details">
                <td colSpan={Titles.length}>
                  <Details event={event} />
                </td>
              </tr>
            )}
          </Fragment>
        ))}
      </tbody>
    </Table>
  )
}
