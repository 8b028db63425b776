import {execFile, execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';

export const root = fileURLToPath(new URL('../../', import.meta.url));

/** Runs commands in the playtest driver, and gives the answer to the last. */
export function playtest(options, commands) {
  const output = execFileSync(`${root}build/playtest`, options, {input: commands.join('\n'), stdio: 'pipe', maxBuffer: 1 << 26});
  const answers = output.toString().trim().split('\n').map(JSON.parse);
  const failure = answers.find(answer => !answer.ok);
  if (failure) throw new Error(failure.error);
  return answers.at(-1);
}

/** Runs commands in the playtest driver beside other work, and gives every answer. Fails on the first that failed. */
export function playtestAsync(options, commands) {
  return new Promise((resolve, reject) => {
    const driver = execFile(`${root}build/playtest`, options, {maxBuffer: 1 << 28}, (error, stdout) => {
      if (error) return reject(error);
      const answers = stdout.trim().split('\n').map(JSON.parse);
      const failure = answers.find(answer => !answer.ok);
      return failure ? reject(new Error(failure.error)) : resolve(answers);
    });
    driver.stdin.end(commands.join('\n'));
  });
}

export const sleep = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));

export async function eventually(what, condition, seconds = 120) {
  for (const end = Date.now() + seconds * 1000; !(await condition()); await sleep(0.1))
    if (Date.now() > end) throw new Error(`Waited in vain for ${what}`);
}
