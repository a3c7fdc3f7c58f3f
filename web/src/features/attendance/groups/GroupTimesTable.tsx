import { Input } from '../../../kit/Field.tsx'
import { workingShiftName } from '../attendanceRules.ts'
import { timeKey, WeekDays, type GroupTimes } from './groupRules.ts'

// Time in and time out of every weekday for each enabled shift.
export function GroupTimesTable({ shifts, times, onChange }: { shifts: readonly number[]; times: GroupTimes; onChange: (times: GroupTimes) => void }) {
  const set = (key: string, part: 'timeIn' | 'timeOut', value: string): void => {
    onChange({ ...times, [key]: { ...times[key], [part]: value } })
  }
  return (
    <div className="attendance-times">
      <table>
        <thead>
          <tr>
            <th scope="col" rowSpan={2}>Day</th>
            {shifts.map((shift) => (
              <th key={shift} scope="col" colSpan={2}>{workingShiftName(shift)}</th>
            ))}
          </tr>
          <tr>
            {shifts.flatMap((shift) => [<th key={`${String(shift)}-in`} scope="col">In</th>, <th key={`${String(shift)}-out`} scope="col">Out</th>])}
          </tr>
        </thead>
        <tbody>
          {WeekDays.map((day, weekDayId) => (
            <tr key={day}>
              <th scope="row">{day}</th>
              {shifts.flatMap((shift) => {
                const key = timeKey(weekDayId, shift)
                const name = `${day} ${workingShiftName(shift)}`
                return [
                  <td key={`${key}-in`}><Input type="time" aria-label={`${name} time in`} value={times[key].timeIn} onChange={(event) => { set(key, 'timeIn', event.target.value) }} /></td>,
                  <td key={`${key}-out`}><Input type="time" aria-label={`${name} time out`} value={times[key].timeOut} onChange={(event) => { set(key, 'timeOut', event.target.value) }} /></td>,
                ]
              })}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  )
}
