import { dayTimeText } from '../../../shared/format/formatters.ts'
import type { ClinicalItemRecord } from '../clinicReaders.ts'
import { itemCategoryName, itemTypeName } from './clinicalItemRules.ts'

// Clinical item records as entered, newest as the service orders them.
export function ClinicalRecordList({ records }: { records: readonly ClinicalItemRecord[] }) {
  return (
    <ul className="clinic-notes" aria-label="Clinical item records">
      {records.map((entry) => (
        <li key={entry.id}>
          <strong>{itemCategoryName(entry.typeId)}</strong> · {dayTimeText(entry.date)} · <bdi>{entry.enteredBy}</bdi>
          {entry.unrecognizedData ? <p className="clinic-note">Unrecognized legacy format</p> : null}
          {entry.description && (
            <p>
              <bdi>{entry.description}</bdi>
            </p>
          )}
          <ul className="clinic-item-lines">
            {entry.items.map((item, index) => (
              <li key={index}>
                <bdi>{item.description}</bdi> × {item.quantity} · {itemTypeName(item.type)}
                {item.remarks && (
                  <>
                    {' '}
                    · <bdi>{item.remarks}</bdi>
                  </>
                )}
              </li>
            ))}
          </ul>
        </li>
      ))}
    </ul>
  )
}
