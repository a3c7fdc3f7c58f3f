import { describe, expect, it } from 'vitest'
import { groupBody, groupForm, graceText, shiftsText, sortedGroups, weekendText } from './groupRules.ts'

const saved = {
  groupId: 4,
  description: 'Warehouse',
  minutesOfGrace: 10,
  numberOfSaturdays: 2,
  numberOfSundays: 1,
  schedules: [
    { weekDayId: 1, shift: 2, timeIn: '21:30:00', timeOut: '06:00:00' },
    { weekDayId: 1, shift: 0, timeIn: '07:45:00', timeOut: '16:30:00' },
  ],
}

describe('attendance groups', () => {
  it('lists grace, weekend days and the distinct shifts', () => {
    expect([graceText(saved), weekendText(saved), shiftsText(saved)]).toEqual(['10 min', '2 Sat / 1 Sun', 'Morning, Night'])
  })

  it('sorts by name either way', () => {
    const groups = [saved, { ...saved, groupId: 5, description: 'Head office' }]
    expect(sortedGroups(groups, true).map((group) => group.description)).toEqual(['Head office', 'Warehouse'])
    expect(sortedGroups(groups, false).map((group) => group.description)).toEqual(['Warehouse', 'Head office'])
  })

  it('starts a new group with Morning only, grace 5 and no weekend days, at the default times', () => {
    const form = groupForm(null)
    expect(form).toMatchObject({ minutesOfGrace: 5, numberOfSaturdays: 0, numberOfSundays: 0, shifts: [0] })
    expect(groupBody({ ...form, description: '  Head office ' })).toEqual({
      body: {
        description: 'Head office',
        minutesOfGrace: 5,
        numberOfSaturdays: 0,
        numberOfSundays: 0,
        schedules: [0, 1, 2, 3, 4, 5, 6].map((weekDayId) => ({ weekDayId, shift: 0, timeIn: '08:00:00', timeOut: '17:00:00' })),
      },
    })
  })

  it('saves fourteen entries for Morning and Night, keeping saved times cut to hours and minutes', () => {
    const built = groupBody(groupForm(saved))
    if (!('body' in built)) throw new Error(built.problem)
    expect(built.body.schedules).toHaveLength(14)
    expect(built.body.schedules.filter((entry) => entry.weekDayId === 1)).toEqual([
      { weekDayId: 1, shift: 0, timeIn: '07:45:00', timeOut: '16:30:00' },
      { weekDayId: 1, shift: 2, timeIn: '21:30:00', timeOut: '06:00:00' },
    ])
    expect(built.body.schedules.find((entry) => entry.weekDayId === 3 && entry.shift === 2)).toEqual({ weekDayId: 3, shift: 2, timeIn: '20:00:00', timeOut: '05:00:00' })
  })

  it.each([
    [{ shifts: [] }, 'Select at least one attendance shift'],
    [{ description: ' ' }, 'Enter the group name'],
    [{ description: 'x'.repeat(51) }, 'Group names must be 50 characters or fewer'],
  ])('refuses %j: "%s"', (patch, problem) => {
    expect(groupBody({ ...groupForm(saved), ...patch })).toEqual({ problem })
  })
})
